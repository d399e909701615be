// A TVQVCRC.DLL without the plain CRC32FileCheck export: the procedure is exported
// only under its decorated __stdcall name, as a build without a .def file would
// do, so GetProcAddress(module, "CRC32FileCheck") fails.
extern "C" __declspec(dllexport) void __stdcall CRC32FileCheck(unsigned char* result,
                                                              const unsigned char*) {
    if (result) result[0] = 0;
}
