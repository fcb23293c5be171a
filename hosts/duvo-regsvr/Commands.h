// What duvo-regsvr does: registering or unregistering a module through its
// entry point, or printing its version block. Each returns the exit status
// (Options.h) and writes what it has to say to out, its failures to err.
#pragma once

#include <cstdio>
#include <string>

namespace duvo::regsvr {

int Register(const std::string& module, bool unregister, std::FILE* out, std::FILE* err);
int PrintVersion(const std::string& module, std::FILE* out, std::FILE* err);

// The result of a registration entry point in words, with its code:
// "the type library could not be registered (SELFREG_E_TYPELIB, 0x80040200)".
std::string DescribeRegistration(long hr, bool unregister);

}  // namespace duvo::regsvr
