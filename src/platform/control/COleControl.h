// The base of a control that a container places on a form: what the control
// class relies on from its framework, before the window system and the
// automation layer arrive.
//
// - Persistence: the modified flag the container reads to know that the
//   persistent state is dirty, and the property set saved and loaded through
//   DoPropExchange.
// - Repaint requests: InvalidateControl records what must be repainted; the
//   window layer takes the pending request (TakePendingInvalidation) and
//   turns it into a paint.
// - Identity: the dispatch and event interface ids given by InitializeIIDs.
// - Events: FireEvent delivers synchronously to every connected IEventSink.
//
// The base persists one item of its own: the control's extent in pixels, as
// "_ExtentX" and "_ExtentY".
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/base/CRect.h"
#include "platform/base/WinTypes.h"
#include "platform/control/CPropExchange.h"
#include "platform/control/EventSink.h"
#include "platform/ole/Guid.h"

class COleControl {
public:
    // Flags of GetControlFlags.
    enum ControlFlags : DWORD {
        // The container need not restore the device context's drawing objects
        // after the control painted.
        canOptimizeDraw = 0x20,
    };

    // A repaint the control asked for and the window layer has not yet done.
    struct Invalidation {
        BOOL wholeControl = FALSE;  // repaint everything; rect is then unused
        CRect rect;                 // otherwise the smallest rectangle holding every request
        BOOL erase = FALSE;         // the background is erased first
    };

    COleControl() = default;
    virtual ~COleControl() = default;
    COleControl(const COleControl&) = delete;
    COleControl& operator=(const COleControl&) = delete;

    // The persistent state is dirty (TRUE) or saved (FALSE).
    void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified != FALSE; }
    BOOL IsModified() const { return m_bModified; }

    // Asks for a repaint of rect (client coordinates), or of the whole control
    // when rect is null. Requests add up until the window layer takes them; an
    // empty rectangle asks for nothing.
    void InvalidateControl(const CRect* rect = nullptr, BOOL erase = TRUE);
    const std::optional<Invalidation>& GetPendingInvalidation() const { return m_pending; }
    // Returns the pending request and clears it.
    std::optional<Invalidation> TakePendingInvalidation();

    // Records the control's dispatch and event interface ids; a null pointer
    // gives GUID_NULL.
    void InitializeIIDs(const IID* dispatch, const IID* events);
    const IID& GetDispatchIID() const { return m_iidDispatch; }
    const IID& GetEventsIID() const { return m_iidEvents; }

    // Sinks are not owned; a sink disconnects before it is destroyed.
    // Connecting a sink twice delivers to it once.
    void ConnectEventSink(IEventSink* sink);
    void DisconnectEventSink(IEventSink* sink);
    // Delivers the event to every connected sink, in connection order, and
    // returns when all have handled it. A sink disconnected by an earlier
    // sink's handler is skipped.
    void FireEvent(DISPID id, const std::vector<EventArg>& args);

    // The control's extent in pixels.
    void SetControlSize(int cx, int cy) { m_cx = cx, m_cy = cy; }
    void GetControlSize(int* cx, int* cy) const;

    // Saves the persistent property set through DoPropExchange.
    std::vector<BYTE> SavePropertySet();
    // Loads a saved property set through DoPropExchange and clears the
    // modified flag. Bytes that are not a property set change nothing and
    // give FALSE.
    BOOL LoadPropertySet(std::span<const BYTE> bytes);

    // Exchanges the base's own items (the extent; when loading a set without
    // it, the current extent stays).
    virtual void DoPropExchange(CPropExchange* pPX);
    // Gives every persistent property its default: DoPropExchange loading
    // from an empty set.
    virtual void OnResetState();
    // The base asks for nothing special: 0.
    virtual DWORD GetControlFlags() { return 0; }

private:
    bool m_bModified = false;
    std::optional<Invalidation> m_pending;
    IID m_iidDispatch = GUID_NULL;
    IID m_iidEvents = GUID_NULL;
    std::vector<IEventSink*> m_sinks;
    int m_cx = 0;
    int m_cy = 0;
};
