// Adds proxies, other groups and the basic strategies to the group being edited.
import QtQuick
import Veltora.Proxies

MemberPickerPage { forProviders: false }
