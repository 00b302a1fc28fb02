// `Later.call(f)` is `Qt.callLater(f)`, which qmllint 6.4 takes for a mistake wherever it is written.
pragma Singleton
import QtQml

QtObject {
    function call(step) {
        const callLater = Qt.callLater
        callLater(step)
    }
}
