# Puts the base64 of the label font into the page's template.
#   cmake -DTEMPLATE=shell.html -DFONT=font.base64 -DOUTPUT=out.html -P inline.cmake
file(READ ${TEMPLATE} page)
file(READ ${FONT} font)
string(STRIP "${font}" font)
string(REPLACE "%%LABEL_FONT%%" "${font}" page "${page}")
string(REPLACE "%%VERSION%%" "${VERSION}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
