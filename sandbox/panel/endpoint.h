// What an endpoint of the panel's API is given, and how it answers or refuses.
#pragma once

#include "base/record_json.h"
#include "sandbox_panel/panel_state.h"

namespace veltora::sandbox {

inline constexpr const char* apiPrefix = "/api/v1";
inline constexpr const char* subscribePath = "/api/v1/client/subscribe";

/// Becomes an answer with a failing "status".
class Refusal : public Error {
public:
    explicit Refusal(const QString& message, int httpStatus = 400) : Error(message), status(httpStatus) {}

    int status;
};

/// Refuses unless the condition holds.
void require(bool condition, const QString& message, int status = 400);

struct Call {
    PanelState& state;
    qint64 now = 0;
    QString origin;
    /// The origin of the pages that a browser opens.
    QString webOrigin;
    /// The JSON body or the query.
    json::object fields;
    /// Set for the paths under "/user/".
    Account* user = nullptr;

    /// Empty when it is missing.
    QString text(std::string_view key) const;
    QString requiredText(std::string_view key) const;
    /// 0 when it is missing.
    qint64 number(std::string_view key) const { return text(key).toLongLong(); }
};

struct Endpoint {
    const char* method;
    /// After `apiPrefix`.
    const char* path;
    json::value (*answer)(const Call&);
    /// Whether the answer is the "data" of an envelope, or the whole body.
    bool isWrapped = true;
};

/// The page of `items` that the field "current" asks for, with their "total".
json::value pageOf(const json::array& items, const Call& call, qint64 pageSize);

QList<Endpoint> accountEndpoints();
QList<Endpoint> contentEndpoints();
QList<Endpoint> orderEndpoints();
QList<Endpoint> rewardEndpoints();
QList<Endpoint> ticketEndpoints();

} // namespace veltora::sandbox
