// Stands in for the custom music dialog's switch until that dialog exists:
// every 200 ms it publishes customMusicOn from the saved "OwnMusic" flag of
// section "Custom Settings", so that the ambient sound plays while the
// user's own music is off (the default) and stays silent while it is on.
#pragma once

#include <QObject>
#include <QTimer>

class OwnMusicPoll : public QObject {
    Q_OBJECT

public:
    explicit OwnMusicPoll(QObject* parent = nullptr);

private:
    void Poll();

    QTimer timer;
};
