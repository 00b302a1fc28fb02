#include "ui_kit/navigation/guarded_pop_scope.h"

#include "state/safe_run.h"
#include "ui_kit/kit_engine.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {

GuardedPopScope::GuardedPopScope(QObject* model, std::function<Task<bool>()> mayLeave)
    : QObject(model), m_mayLeave(std::move(mayLeave)) {
    updateRoute();
}

void GuardedPopScope::setEnabled(bool isEnabled) {
    if (std::exchange(m_isEnabled, isEnabled) != isEnabled) {
        updateRoute();
        emit enabledChanged();
    }
}

void GuardedPopScope::requestLeave() {
    emit leaveRequested();
    if (m_mayLeave && !m_isAsking) {
        spawn(safeRun(&containerOf(this), askAndLeave()));
    }
}

void GuardedPopScope::updateRoute() {
    if (Route* route = Route::of(this)) {
        m_isEnabled ? route->addGuard(this) : route->removeGuard(this);
    }
}

Task<> GuardedPopScope::askAndLeave() {
    m_isAsking = true;
    const auto whenAnswered = finally(this, [this] { m_isAsking = false; });
    if (co_await m_mayLeave()) {
        closeRoute(this);
    }
}

} // namespace veltora
