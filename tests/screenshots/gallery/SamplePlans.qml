import Veltora.Panel

PlansNavigationPage {}
