// Edits a map of text to text. It takes and returns [key, value] pairs: see `toEntryList`.
import Veltora.Kit

ListInputPage {
    isMap: true
    maximumLength: 512
}
