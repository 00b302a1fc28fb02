// Asks whether a newer version has been announced, in the TXT records of the update host.
#pragma once

#include "base/http/http_client.h"

namespace veltora {

struct UpdateInfo {
    QString version;
    QString body;
    /// Empty unless it is an http or https address, so that it is safe to open.
    QString downloadUrl;
    bool operator==(const UpdateInfo&) const = default;
};

/// The lines of the body that start with "- ", without that.
QStringList releaseNotesOf(const UpdateInfo& update);

/// None when nothing is newer than `ownVersion`, or there is no update host. A check that fails is logged and raises.
Task<std::optional<UpdateInfo>> checkForUpdate(HttpClient* client, QString updateHost, QStringList resolvers,
                                               QString ownVersion);

} // namespace veltora
