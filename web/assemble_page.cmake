# The web page as one file: page.html with its style sheet, its script and the core's script (the
# WebAssembly inside) put in place of their markers. Run by the web build:
#   cmake -DCORE=balka_core.js -DSOURCE=web -DOUTPUT=balka.html -P assemble_page.cmake
set(kMostBytes 6291456)  # 6 MB: the page travels as an e-mail attachment
# The parts of the page's script (web/page/), run in this order in one scope of their own.
set(kScriptParts core form commands dialogs start)

file(READ ${SOURCE}/page.html page)
file(READ ${SOURCE}/page.css style)
set(script "\"use strict\";\n(() => {\n")
foreach(part ${kScriptParts})
  file(READ ${SOURCE}/page/${part}.js text)
  string(APPEND script "${text}\n")
endforeach()
string(APPEND script "})();\n")
file(READ ${CORE} core)
# A script's text ends at the first "</script" in it.
foreach(part script core)
  string(REPLACE "</script" "<\\/script" ${part} "${${part}}")
endforeach()
string(REPLACE "/* page.css */" "${style}" page "${page}")
string(REPLACE "/* page.js */" "${script}" page "${page}")
string(REPLACE "/* balka_core.js */" "${core}" page "${page}")
file(WRITE ${OUTPUT} "${page}")

file(SIZE ${OUTPUT} bytes)
if(bytes GREATER kMostBytes)
  message(FATAL_ERROR "${OUTPUT} has ${bytes} bytes, more than ${kMostBytes}")
endif()
message(STATUS "${OUTPUT}: ${bytes} bytes")
