# Writes the bytes of INPUT as a C++ array into OUTPUT:
#   extern const unsigned char SYMBOL[]; extern const unsigned long SYMBOL_size;
# Run with cmake -DINPUT=... -DOUTPUT=... -DSYMBOL=... -P EmbedFile.cmake.
file(READ ${INPUT} bytes HEX)
string(LENGTH "${bytes}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
string(REGEX REPLACE "((0x..,){32})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT}
    "// Generated from ${INPUT}; do not edit.\n"
    "extern const unsigned char ${SYMBOL}[] = {\n${bytes}\n};\n"
    "extern const unsigned long ${SYMBOL}_size = ${size};\n")
