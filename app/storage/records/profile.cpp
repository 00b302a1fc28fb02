#include "storage/records/profile.h"

#include "base/record_json.h"

namespace veltora {

void describeForm(RecordForm<Profile>& form) {
    form.require(&Profile::id);
    form.readWith(&Profile::overwriteType, [](const json::value& name) { return fromJsonOr<OverwriteType>(name); });
}

} // namespace veltora
