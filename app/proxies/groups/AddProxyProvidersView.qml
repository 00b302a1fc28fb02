// Adds proxy providers of the profile to the group being edited.
import QtQuick
import Veltora.Proxies

MemberPickerPage { forProviders: true }
