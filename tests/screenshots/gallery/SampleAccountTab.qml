import Veltora.Panel

AccountTabPage {}
