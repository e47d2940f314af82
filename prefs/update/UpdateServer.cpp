/*
 * Turns the server setting into the descriptor's address, or an empty URL when the text holds more
 * than a scheme, host and port.
 */
#include "UpdateServer.h"

namespace tessaly::update {

QUrl DescriptorUrl(const std::string& serverSetting)
{
    QString text = QString::fromStdString(serverSetting).trimmed();
    // Without the prefix, "up.example:8443" would be parsed with "up.example" as its scheme.
    if (!text.contains(QLatin1String("://")))
        text.prepend(QLatin1String("https://"));
    QUrl url(text, QUrl::StrictMode);
    const bool known = url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
    if (!url.isValid() || !known || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery()
        || url.hasFragment() || (url.path() != QString() && url.path() != QLatin1String("/")))
        return {};
    url.setPath(QLatin1String(kDescriptorPath));
    return url;
}

} // namespace tessaly::update
