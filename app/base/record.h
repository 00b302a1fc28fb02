// What makes a struct a record, and how one departs from the usual form.
//
// A record is a plain struct with default member values, a defaulted `==` and a `BOOST_DESCRIBE_STRUCT`. That gives it
// `toJson` and `fromJson` (record_json.h) and `textOf` and `hashOf` (record_text.h). Its JSON keys are its field names,
// and a key that is missing or null leaves the default. Anything else is said by a function beside the struct:
//
//     void describeForm(RecordForm<Tun>& form) {
//         form.useKebabCase();
//         form.require(&Tun::device);
//     }
#pragma once

#include "base/collections.h"
#include "base/enums.h"
#include "base/json.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <functional>
#include <string>
#include <vector>

namespace veltora {

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <Record R>
using FieldsOf = boost::describe::describe_members<R, boost::describe::mod_public>;

namespace detail {
template <class T, template <class...> class Template>
inline constexpr bool isInstanceOf = false;
template <class... Args, template <class...> class Template>
inline constexpr bool isInstanceOf<Template<Args...>, Template> = true;

std::string kebabCase(std::string_view camelCase);
} // namespace detail

template <class T, template <class...> class Template>
concept InstanceOf = detail::isInstanceOf<T, Template>;

template <class T>
concept Optional = InstanceOf<T, std::optional>;
template <class T>
concept ListLike = InstanceOf<T, QList>;
template <class T>
concept SetLike = InstanceOf<T, OrderedSet> || InstanceOf<T, QSet>;
template <class T>
concept MapLike = InstanceOf<T, OrderedMap> || InstanceOf<T, QMap> || InstanceOf<T, QHash>;

/// Calls `visit(key, value)` for each entry of any of the map types.
template <MapLike Map>
void forEachEntry(const Map& map, auto visit) {
    for (auto entry = map.begin(); entry != map.end(); ++entry) {
        if constexpr (InstanceOf<Map, OrderedMap>) {
            visit(entry->first, entry->second);
        } else {
            visit(entry.key(), entry.value());
        }
    }
}

template <class R>
class RecordForm {
public:
    struct Field {
        std::string key;
        bool isRequired = false;
        bool isSecret = false;
        std::function<void(R&, const json::value&)> read;
    };

    /// The form of `R`, made on first use.
    static const RecordForm& get() {
        static const RecordForm form;
        return form;
    }

    /// `mixedPort` is written "mixed-port".
    void useKebabCase() {
        for (Field& field : m_fields) {
            field.key = detail::kebabCase(field.key);
        }
    }

    void rename(auto field, std::string key) { at(field).key = std::move(key); }

    /// A missing or null key fails the read.
    void require(auto... fields) { ((at(fields).isRequired = true), ...); }

    /// The field is read, but appears neither in the JSON nor in the text form.
    void keepSecret(auto field) { at(field).isSecret = true; }

    /// `reader` makes the field's value from the JSON value, which is null when the key is missing.
    void readWith(auto field, auto reader) {
        at(field).read = [field, reader](R& record, const json::value& value) { record.*field = reader(value); };
    }

    /// Calls `visit(descriptor, field)` for each field in order; `descriptor` has the `name` and the member `pointer`.
    void forEachField(auto visit) const {
        auto field = m_fields.begin();
        boost::mp11::mp_for_each<FieldsOf<R>>([&](auto descriptor) { visit(descriptor, *field++); });
    }

private:
    RecordForm() {
        boost::mp11::mp_for_each<FieldsOf<R>>(
            [this](auto descriptor) { m_fields.push_back({.key = descriptor.name}); });
        if constexpr (requires { describeForm(*this); }) {
            describeForm(*this);
        }
    }

    template <class T>
    Field& at(T R::* pointer) {
        std::size_t index = 0;
        std::size_t found = m_fields.size();
        boost::mp11::mp_for_each<FieldsOf<R>>([&]<class Descriptor>(Descriptor) {
            if constexpr (std::is_same_v<decltype(Descriptor::pointer), T R::* const>) {
                found = Descriptor::pointer == pointer ? index : found;
            }
            ++index;
        });
        return m_fields.at(found);
    }

    std::vector<Field> m_fields;
};

} // namespace veltora
