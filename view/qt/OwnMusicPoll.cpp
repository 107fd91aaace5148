#include "view/qt/OwnMusicPoll.h"

#include "platform/IniFile.h"
#include "settings/AquariumSettings.h"

OwnMusicPoll::OwnMusicPoll(QObject* parent) : QObject(parent) {
    connect(&timer, &QTimer::timeout, this, &OwnMusicPoll::Poll);
    timer.start(200);
}

void OwnMusicPoll::Poll() {
    // The flag is on exactly when it reads 1; a missing flag is off.
    customMusicOn =
        ProfileTextToInt(ReadProfileString(GetSettingsFilePath(), "Custom Settings", "OwnMusic")) == 1;
}
