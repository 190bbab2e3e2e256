#include "ShellOpen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "ProgramFolders.h"
#include "UiText.h"

namespace {

// Web addresses and mail links keep their scheme; anything else is a path,
// relative ones taken from the program's folder like the working folder says.
QUrl TargetUrl(const QString& target) {
    const QUrl url(target, QUrl::StrictMode);
    if (url.isValid() && url.scheme().size() > 1) return url;
    QFileInfo file(target);
    if (file.isRelative()) file.setFile(ToUi(ProgramDir()) + QLatin1Char('/') + target);
    return QUrl::fromLocalFile(file.absoluteFilePath());
}

}  // namespace

bool ShellOpen(const std::string& target) {
    if (target.empty()) return false;
    const QUrl url = TargetUrl(ToUi(target));
    // xdg-open started detached in the program's folder; where it is missing,
    // the platform's own service is the fallback.
    const QString workDir = ToUi(ProgramDir());
    const QString argument = url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
    // A program is started itself: the desktop would offer to open its file.
    const QFileInfo file(argument);
    if (url.isLocalFile() && file.isFile() && file.isExecutable())
        return QProcess::startDetached(argument, {}, workDir);
    if (QProcess::startDetached(QStringLiteral("xdg-open"), {argument}, workDir)) return true;
    return QDesktopServices::openUrl(url);
}
