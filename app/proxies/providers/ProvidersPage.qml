// The core's proxy providers and rule providers, each with its update and upload.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

CommonPage {
    title: Messages.providers
    data: ProvidersModel { id: providers }

    actions: IconButton { text: Messages.sync; iconName: "sync"; onClicked: providers.syncAll() }

    CommonListView {
        model: providers.rows

        delegate: Column {
            id: row

            required property string name
            required property bool isHeader
            required property string updated
            required property bool hasSubscription
            required property real usedShare
            required property string usage
            required property bool isHttp
            required property bool isUpdating
            required property int position

            width: ListView.view?.rowWidth ?? 0
            topPadding: isHeader ? 8 : 0

            SectionTitle { visible: row.isHeader; leftPadding: 4; text: row.name }

            ProviderItem {
                visible: !row.isHeader
                width: row.width
                name: row.name
                updated: row.updated
                hasSubscription: row.hasSubscription
                usedShare: row.usedShare
                usage: row.usage
                isHttp: row.isHttp
                isUpdating: row.isUpdating
                position: row.position
                onSyncRequested: providers.sync(row.name)
                onUploadRequested: providers.upload(row.name)
            }
        }
    }
}
