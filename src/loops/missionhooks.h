// Hands the missions what they reach of the people on foot and of the flight: a
// passenger's mark (OfferMarkPassenger, missions/missionoffers.h), the space view
// under a result box (ResultRepaintSpaceView, missions/missionresult.h) and the
// walking map after a delivery (DeliveryRebuildWalkingMap, missions/missionships.h).
#pragma once

void InstallMissionHooks();
