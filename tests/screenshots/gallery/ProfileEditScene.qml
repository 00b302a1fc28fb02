// The screen of the same name, with the profiles that the test has stored.
import Veltora.Proxies

ProfileEditPage {}
