#include "engine.h"

#include <JavaScriptCore/JavaScript.h>

#include <array>
#include <memory>

namespace veltora::script {
namespace {

/// `run` has done all that it ever will when the call returns, since the engine then works off its promises.
/// The indirect `eval` gives the script the global scope, and its last line finds `main` however that was declared.
constexpr const char* harness = R"js((function (source, configJson) {
    const outcome = { isSuccess: false, text: "The script's main function never finished" };
    const { parse, stringify } = JSON;

    function describe(error) {
        const text = error instanceof Error || typeof error !== "object" ? String(error) : stringify(error);
        return text.slice(0, 2000) || "The script failed";
    }

    async function run() {
        try {
            const main = (0, eval)(source + "\n;typeof main === 'function' ? main : undefined");
            if (!main) {
                throw "The script must define a function main(config)";
            }
            outcome.text = stringify(await main(parse(configJson))) ?? "null";
            outcome.isSuccess = true;
        } catch (error) {
            outcome.text = "The script failed";
            outcome.text = describe(error);
        }
    }

    run();
    return outcome;
}))js";

using String = std::unique_ptr<OpaqueJSString, decltype(&JSStringRelease)>;

String stringOf(const std::string& utf8) {
    return {JSStringCreateWithUTF8CString(utf8.c_str()), JSStringRelease};
}

std::string utf8Of(JSContextRef context, JSValueRef value) {
    const String string(JSValueToStringCopy(context, value, nullptr), JSStringRelease);
    const std::size_t capacity = JSStringGetMaximumUTF8CStringSize(string.get());
    // Not zeroed, so that the part which the text does not need costs no memory.
    const auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
    return JSStringGetUTF8CString(string.get(), buffer.get(), capacity) > 0 ? buffer.get() : "";
}

} // namespace

Outcome runMain(const std::string& source, const std::string& configJson) {
    // Never released: the process ends right afterwards.
    const JSContextRef context = JSGlobalContextCreate(nullptr);
    const auto objectOf = [context](JSValueRef value) { return JSValueToObject(context, value, nullptr); };

    const JSObjectRef function = objectOf(JSEvaluateScript(context, stringOf(harness).get(), {}, {}, 1, nullptr));
    const std::array arguments{JSValueMakeString(context, stringOf(source).get()),
                               JSValueMakeString(context, stringOf(configJson).get())};
    const JSObjectRef outcome =
        objectOf(JSObjectCallAsFunction(context, function, nullptr, arguments.size(), arguments.data(), nullptr));

    const auto field = [&](const char* name) {
        return JSObjectGetProperty(context, outcome, stringOf(name).get(), nullptr);
    };
    return {.isSuccess = JSValueToBoolean(context, field("isSuccess")), .text = utf8Of(context, field("text"))};
}

} // namespace veltora::script
