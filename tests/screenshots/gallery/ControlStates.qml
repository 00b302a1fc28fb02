// One of each control, for the sheet of states.
import QtQuick
import Veltora.Kit

Column {
    padding: 16
    spacing: 14

    Button { text: "Filled"; iconName: "bolt" }
    Button { text: "Tonal"; variant: Button.Tonal }
    Button { text: "Outlined"; variant: Button.Outlined }
    Button { text: "Plain"; variant: Button.Plain }
    Button { text: "Delete"; danger: true }
    IconButton { text: "Refresh"; iconName: "refresh" }
    IconButton { text: "Settings"; iconName: "settings"; selected: true }
    ExtendedActionButton { text: "Test"; iconName: "speed" }
    Toggle { value: true }
    Toggle {}
    CheckBox { text: "Remember me"; value: true }
    CommonChip { text: "Action" }
    CommonChip { text: "Keyword"; type: CommonChip.Delete }
    Slider { width: 208; value: 0.5 }
    SegmentedControl { width: 208; options: ["Rule", "Global", "Direct"] }
    TextField { width: 208; placeholder: "Email" }
    GroupedListItem { width: 208; title: "Row"; subtitle: "In a group"; selectable: true }
    RadioListItem { width: 208; title: "Option"; isCurrent: true }
    CommonCard { width: 208; title: "Card"; iconName: "public"; pressable: true }
}
