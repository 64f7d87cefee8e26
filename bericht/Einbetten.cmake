# Writes a file's bytes as a C++ array, for the fonts that the report
# carries in every build:
#   cmake -DDATEI=<file> -DNAME=<symbol> -DZIEL=<file.cpp> -P Einbetten.cmake
file(READ ${DATEI} hex HEX)
string(LENGTH "${hex}" laenge)
math(EXPR groesse "${laenge} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){32})" "\\1\n" bytes "${bytes}")
file(WRITE ${ZIEL}.neu "#include <cstddef>\n\nextern const unsigned char ${NAME}[];\nextern const std::size_t ${NAME}Groesse;\n"
     "const unsigned char ${NAME}[] = {\n${bytes}\n};\nconst std::size_t ${NAME}Groesse = ${groesse};\n")
file(RENAME ${ZIEL}.neu ${ZIEL})
