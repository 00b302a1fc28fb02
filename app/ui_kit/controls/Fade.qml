// The kit's usual animation of an opacity.
import Veltora.Kit

Motion {
    property: "opacity"
}
