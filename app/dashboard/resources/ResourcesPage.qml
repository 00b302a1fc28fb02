// The geo data files with their size, age and address, each updated on request, and the core's own renewal of them.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

CommonPage {
    id: page

    title: Messages.resources

    ScrollColumn {
        ResourcesModel { id: geo }

        GroupedSection {
            title: Messages.geoResources

            Repeater {
                model: geo.files

                InputListItem {
                    id: file

                    required property string key
                    required property string url
                    required property string details
                    required property bool isUpdating

                    title: key
                    value: url
                    subtitle: details !== "" ? details + "\n" + url : url
                    label: Messages.url
                    validator: geo.urlValidator
                    onSubmitted: text => geo.setUrl(key, text)
                    trailing: [
                        LoadingIndicator { visible: file.isUpdating; size: 24; implicitWidth: 40 },
                        IconButton {
                            visible: !file.isUpdating
                            text: Messages.update + " " + file.key
                            iconName: "sync"
                            onClicked: geo.updateFile(file.key)
                        }
                    ]
                }
            }
        }

        GroupedSection {
            title: Messages.geoOptions

            SwitchListItem {
                title: Messages.geoAutoUpdate
                value: geo.autoUpdate
                onSwitched: wanted => geo.autoUpdate = wanted
            }
            InputListItem {
                title: Messages.geoAutoUpdateInterval
                value: String(geo.updateInterval)
                subtitle: Messages.hoursCount(geo.updateInterval)
                label: Messages.hours
                acceptsDigitsOnly: true
                validator: geo.intervalValidator
                onSubmitted: text => geo.setUpdateInterval(text)
            }
        }
    }
}
