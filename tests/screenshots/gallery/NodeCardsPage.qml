// The three sizes of a node's card, with each kind of latency.
import QtQuick
import Veltora.Kit
import Veltora.Proxies

ScrollColumn {
    Repeater {
        model: [ProxyNodeCard.Expand, ProxyNodeCard.Shrink, ProxyNodeCard.Min]

        Grid {
            id: cards

            required property int modelData

            width: parent.width
            columns: Viewport.isMobile ? 2 : 3
            spacing: 8

            Repeater {
                model: ["Tokyo 02 IPLC", "US Los Angeles | streaming and games, 2x", "台湾 家宽", "London 01",
                        "🇸🇬 Singapore Premium", "Frankfurt DE"]

                ProxyNodeCard {
                    required property string modelData

                    width: Math.floor((cards.width + 8) / cards.columns) - 8
                    cardType: cards.modelData
                    groupName: "Veltora"
                    nodeName: modelData
                    nodeType: "Socks5"
                }
            }
        }
    }
}
