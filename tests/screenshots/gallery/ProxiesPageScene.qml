// The proxies page as the home page shows it.
import Veltora.Proxies

ProxiesPage {}
