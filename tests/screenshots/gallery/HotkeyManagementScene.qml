// The settings page of the same name, as the settings list opens it.
import Veltora.Dashboard

HotkeyManagementPage {}
