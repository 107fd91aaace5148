// The five items of the right-click menu: command id, icon ids, text. The
// texts begin with two blanks. The aquarium window carries the commands out.
#include "ui/AquariumPopupMenu.h"

#include "ui/AquariumCommands.h"

const AquariumMenuEntry kAquariumMenuEntries[5] = {
    {ModeAddDeleteFish, {180, 180, "  Add/Delete Fish"}},
    {ModeAquariumSettings, {137, 137, "  Aquarium Settings"}},
    {ModeCustomMusic, {253, 253, "  Custom Music"}},
    {ModeCustomBackground, {232, 232, "  Custom Background"}},
    {ModeExit, {175, 175, "  Exit"}},
};

int RunAquariumPopupMenu(const QPoint& globalPos, QWidget* owner) {
    CIconMenu menu(owner);
    for (const AquariumMenuEntry& entry : kAquariumMenuEntries)
        menu.AppendItem(entry.commandId, &entry.item);
    return menu.Track(globalPos);
}
