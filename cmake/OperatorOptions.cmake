# The values that belong to whoever ships a build. They reach the code as "base/build_config.h".
# An empty value switches its look-up off; lists are separated by commas.

set(VELTORA_SITE_CONFIG_URL "" CACHE STRING "HTTPS address of the site configuration")
set(VELTORA_SITE_CONFIG_DNS_NAME "" CACHE STRING "DNS name whose TXT records hold the site configuration")
set(VELTORA_SITE_HOSTS "" CACHE STRING "Panel hosts used when no site configuration names any")
set(VELTORA_UPDATE_HOST "" CACHE STRING "DNS name whose TXT records announce the newest version")
set(VELTORA_DOH_RESOLVERS "https://cloudflare-dns.com/dns-query,https://dns.google/dns-query"
    CACHE STRING "DNS-over-HTTPS resolvers, asked in turn")
set(VELTORA_IP_INFO_SERVICES "" CACHE STRING "Services that report the public IP address as JSON")
set(VELTORA_GEO_MMDB_URL "" CACHE STRING "Default download address of GEOIP.metadb")
set(VELTORA_GEO_ASN_URL "" CACHE STRING "Default download address of ASN.mmdb")
set(VELTORA_GEO_IP_URL "" CACHE STRING "Default download address of GEOIP.dat")
set(VELTORA_GEO_SITE_URL "" CACHE STRING "Default download address of GEOSITE.dat")
set(VELTORA_PROTECTED_PREFIX "" CACHE STRING "Prefix that marks a subscription which only the core can read")

configure_file(app/base/build_config.h.in ${PROJECT_BINARY_DIR}/generated/base/base/build_config.h @ONLY)
