// The routing rules. Every known type is accepted, but only the simplest ones ever match.
#pragma once

#include "outbounds.h"

#include <QHostAddress>

namespace veltora::sandbox {

struct Rule {
    enum class Kind { domain, domainSuffix, domainKeyword, ipCidr, match, other };

    Kind kind = Kind::other;
    QString payload;
    QString target;
    std::pair<QHostAddress, int> subnet;

    /// As it is reported: "DomainSuffix", ...
    QString kindName() const;

    /// `host` is in lower case; `address` is null unless it is known without a look-up.
    bool matches(const QString& host, const QHostAddress& address) const;
};

/// The rules that can match. Fails with an `Error` for any line that is malformed or names something unknown.
QList<Rule> readRules(const json::object& config, const Outbounds& outbounds);

} // namespace veltora::sandbox
