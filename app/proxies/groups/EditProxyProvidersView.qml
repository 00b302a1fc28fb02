// The proxy providers of the group being edited.
import QtQuick
import Veltora.Proxies

MemberListPage { forProviders: true }
