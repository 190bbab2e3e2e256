#include "ShellOpen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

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

ShellCommand OpenerCommand(const QUrl& url) {
    const QString argument = url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
    return {QStringLiteral("xdg-open"), {argument}, url};
}

bool Start(const ShellCommand& command) {
    if (command.program.isEmpty()) return false;
    // Started detached in the program's folder; where the desktop's opener
    // is missing, the platform's own service is the fallback.
    if (QProcess::startDetached(command.program, command.arguments, ToUi(ProgramDir()))) return true;
    return command.fallback.isValid() && QDesktopServices::openUrl(command.fallback);
}

}  // namespace

ShellCommand DocumentOpenCommand(const std::string& path) {
    if (path.empty()) return {};
    QFileInfo file(ToUi(path));
    if (file.isRelative()) file.setFile(ToUi(ProgramDir()) + QLatin1Char('/') + ToUi(path));
    return OpenerCommand(QUrl::fromLocalFile(file.absoluteFilePath()));
}

ShellCommand ShellOpenCommand(const std::string& target) {
    if (target.empty()) return {};
    const QUrl url = TargetUrl(ToUi(target));
    const QFileInfo file(url.isLocalFile() ? url.toLocalFile() : QString());
    if (url.isLocalFile() && file.isFile() && file.isExecutable()) return {file.absoluteFilePath(), {}, QUrl()};
    return OpenerCommand(url);
}

bool ShellOpen(const std::string& target) { return Start(ShellOpenCommand(target)); }

bool OpenDocument(const std::string& path) { return Start(DocumentOpenCommand(path)); }
