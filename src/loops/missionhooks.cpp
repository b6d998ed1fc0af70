#include "loops/missionhooks.h"

#include "missions/missionoffers.h"
#include "missions/missionresult.h"
#include "missions/missionships.h"
#include "onfoot/missioncharacters.h"
#include "space/cargoscreen.h"
#include "space/spaceframe.h"
#include "space/spaceview.h"

namespace {

// A mission's result box goes over the space view as it stands.
void RepaintShownSpaceView() {
    if (SpaceViewActive) RepaintSpaceView();
}

}  // namespace

void InstallMissionHooks() {
    OfferMarkPassenger = MarkPassengerCharacter;
    ResultRepaintSpaceView = RepaintShownSpaceView;
    DeliveryRebuildWalkingMap = RebuildWalkingMap;
}
