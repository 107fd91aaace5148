// The five items of the right-click menu: command id, icon ids, text. The
// texts begin with two blanks. The aquarium window carries the commands out.
#include "ui/AquariumPopupMenu.h"

#include "ui/AquariumCommands.h"

#include <QtGlobal>

const AquariumMenuEntry kAquariumMenuEntries[5] = {
    {ModeAddDeleteFish, {180, 180, QT_TRANSLATE_NOOP("AquariumMenu", "  Add/Delete Fish")}},
    {ModeAquariumSettings, {137, 137, QT_TRANSLATE_NOOP("AquariumMenu", "  Aquarium Settings")}},
    {ModeCustomMusic, {253, 253, QT_TRANSLATE_NOOP("AquariumMenu", "  Custom Music")}},
    {ModeCustomBackground, {232, 232, QT_TRANSLATE_NOOP("AquariumMenu", "  Custom Background")}},
    {ModeExit, {175, 175, QT_TRANSLATE_NOOP("AquariumMenu", "  Exit")}},
};

int RunAquariumPopupMenu(const QPoint& globalPos, QWidget* owner) {
    CIconMenu menu(owner);
    for (const AquariumMenuEntry& entry : kAquariumMenuEntries)
        menu.AppendItem(entry.commandId, &entry.item);
    return menu.Track(globalPos);
}
