/*
 * Finds the live window that handed out a device context.
 */
#include "platform/window/WindowFromDC.h"

#include "platform/window/WindowNode.h"

HWND WindowFromDC(HDC hDC) { return duvo::window::WindowNode::OfContext(hDC); }
