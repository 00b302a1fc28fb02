import QtQuick
import Veltora.Dashboard
import Veltora.Panel

AccountGate { home: Component { DashboardPage {} } }
