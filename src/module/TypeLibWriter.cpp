// duvo_typelib_writer FILE: writes DUVOLib as the control's dispatch and
// event tables describe it, in the type library's binary form, to FILE. The
// build runs it and embeds the file as the module's resource TYPELIB 1, so
// that the tables are the one source of both the control's automation and
// its type library.
#include <cstdio>
#include <fstream>
#include <vector>

#include "model/DUVOCtrl.h"
#include "platform/ole/TypeLibFormat.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: duvo_typelib_writer FILE\n", stderr);
        return 2;
    }
    std::vector<BYTE> bytes;
    if (FAILED(duvo::ole::WriteTypeLibrary(CDUVOCtrl::DescribeTypeLib(), &bytes))) {
        std::fputs("duvo_typelib_writer: the tables describe a library the format cannot hold\n", stderr);
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "duvo_typelib_writer: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
