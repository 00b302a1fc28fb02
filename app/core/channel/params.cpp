/*
 * Has the type of a `GeoUpdate` read as text and parsed by `parseGeoResource`.
 */
#include "core/channel/params.h"

#include "base/record_json.h"

namespace veltora {

void describeForm(RecordForm<GeoUpdate>& form) {
    form.readWith(&GeoUpdate::type, [](const json::value& type) { return parseGeoResource(fromJson<QString>(type)); });
}

} // namespace veltora
