#include "ui_kit/kit_engine.h"

#include "ui_kit/accessibility/kit_accessibility.h"
#include "ui_kit/editor/code_editor_accessible.h"
#include "ui_kit/pictures/tinted_svg_provider.h"

namespace veltora {

KitEngine::KitEngine(Container& container, WindowUserInterface& userInterface) : KitEngine(userInterface) {
    setContainer(container);
}

KitEngine::KitEngine(WindowUserInterface& userInterface) : m_userInterface(userInterface) {
    addImportPath("qrc:/qt/qml");
    addImageProvider(TintedSvgProvider::name, new TintedSvgProvider);
    installKitAccessibility();
    installCodeEditorAccessibility();
}

Container& KitEngine::container() const {
    if (m_container == nullptr) {
        throw Error("The window's engine has no container yet");
    }
    return *m_container;
}

void KitEngine::setContainer(Container& container) {
    m_container = &container;
}

KitEngine& KitEngine::of(const QObject* object) {
    for (; object != nullptr; object = object->parent()) {
        if (QQmlEngine* engine = qmlEngine(object)) {
            return dynamic_cast<KitEngine&>(*engine);
        }
    }
    throw Error("The object belongs to no window");
}

} // namespace veltora
