import Veltora.Panel

OrdersPage {}
