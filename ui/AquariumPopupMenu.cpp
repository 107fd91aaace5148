// The five items of the right-click menu: command id, icon ids, text. The
// texts begin with two blanks. The aquarium window carries the commands out.
#include "ui/AquariumPopupMenu.h"

const AquariumMenuEntry kAquariumMenuEntries[5] = {
    {1034, {180, 180, "  Add/Delete Fish"}},
    {1040, {137, 137, "  Aquarium Settings"}},
    {1050, {253, 253, "  Custom Music"}},
    {1052, {232, 232, "  Custom Background"}},
    {1042, {175, 175, "  Exit"}},
};

int RunAquariumPopupMenu(const QPoint& globalPos) {
    CIconMenu menu;
    for (const AquariumMenuEntry& entry : kAquariumMenuEntries)
        menu.AppendItem(entry.commandId, &entry.item);
    return menu.Track(globalPos);
}
