# Read by CPack before each generator: every tool it runs takes the build's
# date, so that stripping a Windows program writes that date, and not the
# time of packing, into its header.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_YARB2DUNQ_SOURCE_DATE_EPOCH})
