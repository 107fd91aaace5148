#include "app/SaverPreview.h"

#include <QCoreApplication>
#include <QProcess>

// The preview runs as a program of its own (vornarium --saver-preview): the
// watcher's tanks, shown at once and gone at the next input, in a process
// that writes nothing, so that the settings window's process never carries
// the tanks' pictures and a crash there leaves the window as it was.
bool StartSaverPreview(std::function<void()> finished) {
    auto* preview = new QProcess(QCoreApplication::instance());
    preview->setProgram(QCoreApplication::applicationFilePath());
    preview->setArguments({QStringLiteral("--saver-preview")});
    preview->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(preview, &QProcess::finished, preview, [preview, finished] {
        preview->deleteLater();
        finished();
    });
    preview->start();
    if (!preview->waitForStarted(3000)) {
        preview->disconnect();
        preview->deleteLater();
        return false;
    }
    return true;
}
