# Writes the text of the file IN into OUT as a C++ raw string literal, to be
# included where the text is needed:  cmake -DIN=a.svg -DOUT=a.svg.inc -P EmbedText.cmake
file(READ ${IN} text)
string(FIND "${text}" ")embedded\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${IN} holds the raw string's end mark")
endif()
file(WRITE ${OUT} "R\"embedded(${text})embedded\"\n")
