// The add-profile sheet, in the page that the profiles page opens it in.
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

CommonPage { title: Messages.addProfile; AddProfileSheet {} }
