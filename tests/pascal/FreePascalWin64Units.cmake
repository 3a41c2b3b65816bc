# Free Pascal's own Windows unit for Win64, the one Lazarus programs use,
# built once into the build tree from the compiler's sources (Debian's
# fpc-source ships no compiled Win64 units). Gives the target
# quillora_fpc_win64_units, the compiler QUILLORA_PPCX64 and the units'
# folder QUILLORA_FPC_WIN64_UNITS.
find_program(QUILLORA_PPCX64 ppcx64 REQUIRED)
execute_process(COMMAND ${QUILLORA_PPCX64} -iV OUTPUT_VARIABLE fpc_version OUTPUT_STRIP_TRAILING_WHITESPACE)
set(fpc_rtl /usr/share/fpcsrc/${fpc_version}/rtl)
if(NOT EXISTS ${fpc_rtl}/win64/windows.pp)
    message(FATAL_ERROR "Free Pascal ${fpc_version}'s sources are missing from ${fpc_rtl} (Debian's fpc-source)")
endif()
set(QUILLORA_FPC_WIN64_UNITS ${CMAKE_CURRENT_BINARY_DIR}/win64-units)
# The stamp `complete` is made last, once every unit is there.
add_custom_command(OUTPUT ${QUILLORA_FPC_WIN64_UNITS}/complete
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/build_win64_units.sh ${QUILLORA_PPCX64} ${fpc_rtl} ${QUILLORA_FPC_WIN64_UNITS}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/build_win64_units.sh
    COMMENT "Free Pascal's Win64 Windows unit, from its sources"
    VERBATIM)
add_custom_target(quillora_fpc_win64_units DEPENDS ${QUILLORA_FPC_WIN64_UNITS}/complete)
