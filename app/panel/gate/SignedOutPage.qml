// The gate's face for somebody who is not signed in.
import QtQuick
import Veltora.Panel

AuthPage { focus: true }
