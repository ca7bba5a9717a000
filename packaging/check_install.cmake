# Installs the build into PREFIX and checks what the desktop finds there: the program
# the menu entry starts, the icon it names at each size and scalable, the metainfo's
# launchable, and the copyright and changelog Debian wants beside them.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(desktop ${PREFIX}/share/applications/${APP_ID}.desktop)
set(metainfo ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml)
foreach(file ${desktop} ${metainfo})
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

file(STRINGS ${desktop} exec REGEX "^Exec=")
string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" exec "${exec}")
if(NOT EXISTS ${PREFIX}/bin/${exec})
    message(FATAL_ERROR "the menu entry starts ${exec}, which is not in ${PREFIX}/bin")
endif()

file(STRINGS ${desktop} icon REGEX "^Icon=")
string(REGEX REPLACE "^Icon=" "" icon "${icon}")
foreach(size 48 128 256)
    set(png ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${icon}.png)
    if(NOT EXISTS ${png})
        message(FATAL_ERROR "no icon ${icon} at ${size} pixels: ${png}")
    endif()
    # A PNG's width and height are the first two numbers of its header chunk.
    file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING ${header} 0 8 width)
    string(SUBSTRING ${header} 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
        message(FATAL_ERROR "${png} is ${width} x ${height}")
    endif()
endforeach()

# The scalable icon: an SVG document whose own size is that of the largest picture.
set(svg ${PREFIX}/share/icons/hicolor/scalable/apps/${icon}.svg)
if(NOT EXISTS ${svg})
    message(FATAL_ERROR "no scalable icon ${icon}: ${svg}")
endif()
file(READ ${svg} document)
if(NOT document MATCHES "<svg width=\"256\" height=\"256\"[ \n]+viewBox=\"0 0 256 256\"")
    message(FATAL_ERROR "${svg} is not a 256 × 256 SVG document")
endif()

set(doc ${PREFIX}/share/doc/morvelin)
file(STRINGS ${doc}/copyright format LIMIT_COUNT 1)
if(NOT format MATCHES "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$")
    message(FATAL_ERROR "${doc}/copyright is not machine-readable: ${format}")
endif()
# A gzip stream without a time stamp (bytes 4..7 are zero), so two builds give the same bytes.
file(READ ${doc}/changelog.gz gzip_header LIMIT 8 HEX)
if(NOT gzip_header MATCHES "^1f8b08..00000000$")
    message(FATAL_ERROR "${doc}/changelog.gz is not gzip without a time stamp: ${gzip_header}")
endif()

file(READ ${metainfo} component)
if(NOT component MATCHES "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
    message(FATAL_ERROR "the metainfo does not launch ${APP_ID}.desktop")
endif()
