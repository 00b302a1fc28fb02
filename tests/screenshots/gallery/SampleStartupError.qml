import Veltora.Shell

StartupErrorPage {
    errorText: "Local data is damaged. A reset is required to fix this issue."
    stackTrace: "#0 veltora::loadStoredConfig(veltora::PreferencesStore*, veltora::MigrationContext)\n"
                + "#1 veltora::Application::initAppController()\n#2 QCoreApplication::exec()"
}
