// The game's globals in two lists, between them every global the headers of
// src/ declare (scripts/find-unlisted-globals.sh checks it, and fails on one
// that is in neither): what belongs to a game, which every game starts afresh
// (ResetGameState, shell/gamereset.h), and what belongs to the program, which
// one game hands on to the next. A constant, a hook or seam that is a lone
// function pointer, and a reference to another global are no state and in no
// list. What a unit keeps to itself is the program's own, a cache or scratch,
// each named in scripts/unit-variables.txt; a game's state is never kept so
// (scripts/find-unlisted-variables.sh reads every variable of the library).
#pragma once

#include "casino/casinoship.h"
#include "dialogue/bartender.h"
#include "dialogue/comms.h"
#include "dialogue/dialoguebox.h"
#include "dialogue/messageline.h"
#include "dialogue/wingmen.h"
#include "fleets/marketevents.h"
#include "fleets/news.h"
#include "handheld/handheld.h"
#include "handheld/savegame.h"
#include "loops/baseloop.h"
#include "missions/missionboards.h"
#include "missions/missionprogress.h"
#include "missions/offertexts.h"
#include "onfoot/aimedshot.h"
#include "onfoot/aimloop.h"
#include "onfoot/arrival.h"
#include "onfoot/bodyhit.h"
#include "onfoot/captives.h"
#include "onfoot/charactermessage.h"
#include "onfoot/combat.h"
#include "onfoot/combatbehaviour.h"
#include "onfoot/combatmode.h"
#include "onfoot/interaction.h"
#include "onfoot/inventorymoves.h"
#include "onfoot/inventoryscreen.h"
#include "onfoot/landmark.h"
#include "onfoot/lines.h"
#include "onfoot/onfootview.h"
#include "onfoot/onfootworld.h"
#include "onfoot/pathfinding.h"
#include "onfoot/smoke.h"
#include "onfoot/statusline.h"
#include "onfoot/takeoff.h"
#include "onfoot/walkkeys.h"
#include "onfoot/walkstep.h"
#include "platform/folders.h"
#include "platform/framecache.h"
#include "platform/hooks.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/movieplayer.h"
#include "platform/music.h"
#include "platform/options.h"
#include "platform/questpicture.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/scrambler.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/stars.h"
#include "platform/startup.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "quests/imagedialogs.h"
#include "quests/imagedraw.h"
#include "quests/imageeditorstate.h"
#include "quests/questcharacters.h"
#include "quests/questcheckrules.h"
#include "quests/questclock.h"
#include "quests/questcompiler.h"
#include "quests/questengine.h"
#include "quests/questhooks.h"
#include "quests/questlexer.h"
#include "quests/questmaker.h"
#include "quests/questscreen.h"
#include "quests/questtables.h"
#include "space/cargoscreen.h"
#include "space/cockpit.h"
#include "space/fleethooks.h"
#include "space/explosions.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "space/hits.h"
#include "space/navdistances.h"
#include "space/navmap.h"
#include "space/navpopulation.h"
#include "space/patrols.h"
#include "space/playermotion.h"
#include "space/proximitygrid.h"
#include "space/readout.h"
#include "space/relations.h"
#include "space/repair.h"
#include "space/sectormap.h"
#include "space/sequences.h"
#include "space/shipsequences.h"
#include "space/shotflight.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "space/spacescenery.h"
#include "space/steering.h"
#include "trade/exchange.h"
#include "trade/exchangefile.h"
#include "trade/market.h"
#include "trade/terminalstate.h"
#include "world/baseprofiles.h"
#include "world/bases.h"
#include "world/characters.h"
#include "world/clock.h"
#include "world/credits.h"
#include "world/fleetrecords.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/loophooks.h"
#include "world/missionrecords.h"
#include "world/namekeys.h"
#include "world/onfootobjects.h"
#include "world/pathing.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/records.h"
#include "world/rememberedships.h"
#include "world/routing.h"
#include "world/ships.h"
#include "world/shiptypes.h"
#include "world/spaceobjects.h"
#include "world/spaceweapons.h"
#include "world/starmap.h"
#include "world/texthelpers.h"
#include "world/textlines.h"
#include "world/walkingmap.h"
#include "world/walkingrules.h"

// Every global of a game's state: the player, his ship and what he carries, the
// world, the war and the market, the missions, the quest, whether a game runs
// and where the player is, and every screen's and loop's state within a game.
#define GAME_STATE_GLOBALS(X) \
    /* casino/casinoship.h */ X(CasinoShipAfloat) X(CarriesArmsOnCasino) \
    /* dialogue/bartender.h */ X(BartenderHintsTold) X(BartenderTopicsTold) \
    /* dialogue/comms.h */ X(ContactList) \
    /* dialogue/dialoguebox.h */ X(DialogueAborted) X(DialogueSkipTyping) \
    /* dialogue/messageline.h */ X(MessageColour) X(MessageSpeaker) X(MessageText) X(MessageLineFrames) \
        X(MessageTypedChars) X(MessageSpeakerShip) X(MessageSpeakerIsCapital) X(MessageLog) X(MessageLogColours) \
    /* dialogue/wingmen.h */ X(WingmenForHire) X(HiredWingmanState) X(WingmanContractState) X(WingmanOrderAccepted) \
        X(HiredWingmanName) X(HiredWingmanShipClass) X(HiredWingmanGun) X(HiredWingmanBooster) X(HiredWingmanCooler) \
        X(HiredWingmanArmour) X(HiredWingmanHours) X(HiredWingmanFee) X(HiredWingmanMinutes) X(HiredWingmanId) \
    /* fleets/marketevents.h */ X(MarketEventBases) X(MarketEventKinds) X(MarketEventHours) X(MarketEventStages) \
        X(MarketEventSubjects) X(MarketEventTold) X(RecentMarketEventKinds) \
    /* fleets/news.h */ X(NewsLines) X(NewsKinds) X(NewsLineCount) X(NewsPageMode) X(ShownNewsLines) \
        X(ShownNewsKinds) X(ShownNewsLineCount) X(NewsWrapLines) \
    /* handheld/savegame.h */ X(AddedBaseCount) X(UniverseUpgradePending) \
    /* loops/baseloop.h */ X(FirstBaseLoop) \
    /* missions/missionboards.h */ X(BoardRefreshPending) X(BoardRefreshLatch) \
    /* missions/missionprogress.h */ X(MissionPersonEjected) \
    /* missions/offertexts.h */ X(OfferTextLines) \
    /* onfoot/aimedshot.h */ X(RangeHoles) X(RangeScore) \
    /* onfoot/aimloop.h */ X(CursorDescribedCharacter) \
    /* onfoot/arrival.h */ X(PlayerArea) X(ClerkCounter) X(SecondClerkCounter) X(FineClerkCounter) \
        X(TalkingClerkCounter) X(PlayerMarkerShown) \
    /* onfoot/bodyhit.h */ X(HitOutcome) X(WeaponKnockedAway) \
    /* onfoot/captives.h */ X(FreeCabinCells) \
    /* onfoot/charactermessage.h */ X(MessageBoxLines) \
    /* onfoot/combat.h */ X(FightLeftOnBase) X(FightLeftAboard) X(CombatCursorX) X(CombatCursorY) \
        X(PlayerProficiencies) X(CharacterKills) X(CombatOnArrival) \
    /* onfoot/combatbehaviour.h */ X(SoughtItem) \
    /* onfoot/combatmode.h */ X(LastAimTarget) \
    /* onfoot/inventorymoves.h */ X(BackpackListTop) X(LockerListTop) \
    /* onfoot/inventoryscreen.h */ X(CursorLabelPlacement) X(CursorLabelWidth) \
    /* onfoot/landmark.h */ X(SurfaceFeatureX) X(SurfaceFeatureY) \
    /* onfoot/lines.h */ X(TimeUsed) \
    /* onfoot/onfootview.h */ X(DarknessSeed) \
    /* onfoot/onfootworld.h */ X(ViewOriginX) X(ViewOriginY) X(WalkedShip) X(WalkedShipIsFighter) X(DockedShip) \
        X(ArriveAtShipHatch) X(PlayerQuickness) X(ZephraneLevel) X(PlayerX) X(PlayerY) X(PlayerLandingStrip) \
    /* onfoot/pathfinding.h */ X(WalkCostGrid) X(OpenMark) X(ClosedMark) X(PathSearchesThisFrame) \
    /* onfoot/smoke.h */ X(SmokeReach) \
    /* onfoot/statusline.h */ X(BlinkPhase) \
    /* onfoot/takeoff.h */ X(PilotAtFirstConsole) \
    /* onfoot/walkkeys.h */ X(WalkCommands) X(WalkCommandDelay) X(WalkLoadDelay) \
    /* onfoot/walkstep.h */ X(PreviousPlayerArea) X(NeighbourArea) \
    /* platform/music.h */ X(MusicState) X(BaseMusicState) X(HostileFactionNear) X(PiratesMusicPending) \
    /* platform/questpicture.h */ X(QuestPictureScreenSaved) X(SkipQuestPictures) \
    /* platform/runstate.h */ X(GameRunning) X(OnBase) \
    /* platform/video.h */ X(SavedBannerFrames) X(SaveName) \
    /* quests/questcharacters.h */ X(QuestCharacterGiven) \
    /* quests/questclock.h */ X(QuestDoneCountdown) X(AchievementText) \
    /* quests/questengine.h */ X(QuestRunning) X(CurrentQuestName) X(LastQuestEvent) X(QuestEventsOffered) \
    /* quests/questscreen.h */ X(QuestList) \
    /* quests/questtables.h */ X(QuestSceneChanged) \
    /* space/cargoscreen.h */ X(CargoScreen) \
    /* space/cockpit.h */ X(RepairSweepPos) X(RepairSweepTimer) \
    /* space/explosions.h */ X(FlickerState) \
    /* space/flightcommands.h */ X(FlightCommands) X(ShieldPowerLevel) \
        X(SeatGunSelected) X(GunGroupMode) X(LauncherArmed) X(DamageReportShown) \
    /* space/flightstate.h */ X(SelectedNavPoint) X(FleetIsNavTarget) X(AutopilotEngaged) X(AutopilotDelay) \
        X(AutopilotFrame) X(AutopilotRedraw) X(AutopilotLastDraw) X(AutopilotAvailable) X(IgnoreNewContacts) \
        X(DestinationFleetDestroyed) X(DestinationFleetLeft) X(PlayerSeat) X(JumpFrame) X(LandingFrame) \
        X(DeathFrame) X(PlayerJumpStarted) X(JumpPointX) X(JumpPointY) X(CockpitPanelShown) X(RadarStaticShown) \
        X(ContrabandSearchTimer) X(PatrolShip) X(TargetPanelShowsTarget) X(TargetLocked) X(ReadoutScrollForward) \
        X(ReadoutScrollOffset) X(ReadoutScrollTimer) X(DockedBesideShip) X(DockedBesideShipKind) X(DockPromptDelay) \
        X(StarScrollX) X(StarScrollY) X(WingmanShip) X(WingmanJumpStage) X(ThrottleSetting) X(ShieldDrainDelay) \
        X(EndSpaceLoop) X(StrandedJumpWarning) X(HitFlashFrames) X(HitFlashSeed) X(JumpFlashFrames) \
    /* space/hits.h */ X(SideHitFrames) X(PatrolGoodwill) \
    /* space/navdistances.h */ X(NavPointDistance) \
    /* space/navmap.h */ X(NavMapSectorMode) X(NavMapShowDetails) X(NavMapMission) X(PlayerMapColumn) \
        X(PlayerMapRow) X(FleetMarkerOrder) X(NavMapEntries) X(NavMapEntryCount) \
    /* space/navpopulation.h */ X(TrafficEnabled) \
    /* space/patrols.h */ X(NavPointIncidents) X(PatrolNavPoint) X(SearchFoundContraband) X(SearchFoundCompartments) \
        X(SearchFoundCorpse) X(ScanStepCounter) \
    /* space/playermotion.h */ X(LandingRangeLatch) \
    /* space/proximitygrid.h */ X(NearbyShips) X(NearbyShipCount) X(NearbyCapitals) X(NearbyCapitalCount) \
        X(TakenSpots) \
    /* space/readout.h */ X(RadarStaticFrames) X(RadarStaticPattern) \
    /* space/relations.h */ X(WingmanInFormation) \
    /* space/repair.h */ X(RepairComponent) \
    /* space/sectormap.h */ X(SectorScrollColumn) X(SectorScrollRow) X(SectorBlinkSlot) X(DragAnchorColumn) \
        X(DragAnchorRow) \
    /* space/sequences.h */ X(JumpDelay) X(JumpStarSide) X(JumpArrived) \
    /* space/shipsequences.h */ X(WingmanArrivalNavPoint) \
    /* space/shotflight.h */ X(MissileEcmTick) \
    /* space/spaceframe.h */ X(HalfRateToggle) X(PlayerSpeedAtFrameStart) X(SpaceViewActive) X(PlayerUnderFire) \
        X(SlowTickCounter) X(WorldTickCounter) X(ThrottleTick) X(WarningBlink) X(MessageLineToggle) \
    /* space/spacescene.h */ X(SpaceViewOriginX) X(SpaceViewOriginY) X(CurrentAsteroidSwarm) X(CloseNavPoint) \
    /* space/spacescenery.h */ X(BlinkCounter) \
    /* space/steering.h */ X(TurretStepCounter) X(SpinTick) X(PlayerTurnedThisFrame) \
    /* trade/exchange.h */ X(ExchangeStock) X(IndexPrice) X(YesterdayIndexPrice) \
    /* trade/exchangefile.h */ X(GraphLine) X(GraphHigh) X(GraphLow) X(ExchangeLoaded) \
    /* trade/market.h */ X(MarketHoursPending) X(MarketHourLatch) X(TerminalPurchaseMade) \
    /* trade/terminalstate.h */ X(TerminalPage) X(TerminalStatusText) X(TerminalStatusFrames) X(BuyTabActive) \
        X(SellTabActive) X(RepairTabActive) X(TerminalSelection) X(ListFirstRow) X(TerminalBlinkColour) \
        X(TerminalBlinkCounter) X(CargoFirstRow) X(CargoSelectedRow) X(AdvertNumber) X(AdvertColour) \
        X(DiagramHoverCode) X(DiagramHoverSlot) \
    /* world/baseprofiles.h */ X(BaseClass) X(BaseNationality) X(BasePopulationMin) X(BasePopulationMax) \
        X(BaseSecurity) \
    /* world/bases.h */ X(Bases) X(BaseCount) X(BasePictures) X(BlinkingLights) X(BlinkingLightCount) \
    /* world/characters.h */ X(Characters) X(CharacterCount) \
    /* world/clock.h */ X(GameYear) X(GameDay) X(GameHour) X(GameMinute) X(GameTicks) X(MinutesAwake) \
    /* world/credits.h */ X(PlayerCredits) X(CargoUnits) X(CargoPurchasePrice) X(RepairNanobots) X(CargoExpansion) \
        X(HiddenCompartmentCapacity) X(PlayerShipType) X(PlayerFirstName) X(PlayerLastName) X(PlayerGender) \
    /* world/fleetrecords.h */ X(Fleets) X(FleetCount) X(FleetBattles) X(FleetBattleCount) X(JumpingFleets) \
        X(JumpingFleetCount) X(FleetConstructions) X(FleetConstructionCount) X(SystemOccupation) X(FleetMarkers) \
        X(FleetMarkerCount) X(SelectedFleetMarker) X(JumpInFlashes) X(JumpInFlashCount) X(SystemControl) \
        X(SystemOwner) \
    /* world/gamestate.h */ X(PendingLoadSlot) X(CurrentSaveSlot) X(WelcomePending) X(GameOver) X(MaxCarriedWeight) \
        X(CarryThreshold) X(ScreenJustClosed) X(EndBaseLoop) X(PlayerOnFoot) X(CombatMode) X(HandheldGameLoaded) \
    /* world/items.h */ X(WeaponDamageMin) X(WeaponDamageMax) \
    /* world/missionrecords.h */ X(PlayerMissions) X(MercenaryOffers) X(MerchantOffers) X(FixerOffers) \
        X(ActiveMissions) X(ActiveMissionCounters) X(MissionResultQueue) \
    /* world/onfootobjects.h */ X(GroundObjects) X(GroundObjectCount) X(Backpack) X(BackpackCount) X(Locker) \
        X(LockerCount) X(CarriedWeight) X(PlayerWounds) X(Blood) X(BloodCount) X(Smoke) X(SmokeCount) \
        X(VisibleAreas) X(AutomaticDoors) X(ReservedCells) X(FreeTiles) X(Chairs) X(ChairCount) X(HotelRoomDoors) \
        X(HotelRoomDoorCount) X(LandingStrips) X(BoardedShips) X(Passengers) X(PassengerListCount) X(TerminalRows) \
        X(TerminalRowCount) \
    /* world/pathing.h */ X(PathingDirections) \
    /* world/playerstate.h */ X(EngineLevel) X(ShieldGeneratorLevel) X(ArmourMaterial) X(PlayerMissiles) \
        X(ComponentFitted) X(RepairDroidFitted) X(TurretMounted) X(TurretAiFitted) X(TurretAiOn) X(TurretCapacitor) \
        X(EnergyCapacity) X(EnergyStore) X(RadarModel) X(RadarRange) X(JumpFuel) X(SelectedMissile) \
        X(TargetIsContainer) X(TargetIsPilot) X(FactionStanding) X(MercenaryReputation) X(MerchantReputation) \
        X(FixerReputation) X(WingmanReputation) X(MerchantsGuildMember) X(MercenariesGuildMember) X(WingmanHired) \
        X(LandingDenialCountdown) X(LandingDenialBaseSlot) X(LastReplyVariant) X(FactionKills) X(CriminalOffences) \
        X(OutstandingFines) X(ClerkAssignments) X(MissionCharacterHintShown) X(BaseArrivalPending) X(BannedFromBase) \
        X(CasinoBanDays) X(BaseVisited) X(HasPallix5000) \
    /* world/questrecords.h */ X(QuestCharacters) X(QuestCharacterDialogues) X(QuestShips) X(QuestShipDialogues) \
        X(QuestItems) X(QuestMissions) X(QuestTriggers) X(QuestVariables) X(QuestTimers) X(QuestBartenderLines) \
        X(QuestBartenderExemptBase) X(BartenderQuestLineTold) X(QuestClearNavs) \
    /* world/records.h */ X(JumpStars) X(QuestNavMarkers) X(AchievementList) \
    /* world/rememberedships.h */ X(RememberedFighters) X(RememberedCapitals) X(RememberedFighterSlots) \
        X(RememberedCapitalSlots) X(LastJumpSystem) X(LastJumpNavPoint) X(RememberedSystem) X(RememberedNavPoint) \
    /* world/routing.h */ X(ChartedCourse) X(ChartedCourseLength) \
    /* world/ships.h */ X(Fighters) X(FighterCount) X(Capitals) X(CapitalCount) X(PlayerSpaceX) X(PlayerSpaceY) \
    /* world/shiptypes.h */ X(LayoutWidth) X(LayoutHeight) X(LayoutEntranceX) X(LayoutEntranceY) X(CargoAreaX) \
        X(CargoAreaY) X(CargoRowLength) X(PilotConsoleX) X(PilotConsoleY) X(SecondPilotConsoleX) \
        X(SecondPilotConsoleY) X(TurretConsoleX) X(TurretConsoleY) X(TurretPodLength) \
    /* world/spaceobjects.h */ X(Shots) X(Missiles) X(Asteroids) X(AsteroidSwarms) X(CargoContainers) \
        X(EjectedPilots) \
    /* world/spaceweapons.h */ X(CapitalMountOffsets) \
    /* world/starmap.h */ X(CurrentSystem) X(CurrentBase) X(CurrentBaseName) X(CurrentQuadrant) \
        X(UniverseSystemName) X(UniverseMapColumn) X(UniverseMapRow) X(UniverseQuadrant) X(UniverseNavCount) \
        X(UniverseNavX) X(UniverseNavY) X(UniverseBaseName) X(UniverseBaseNumber) X(UniverseBaseKind) \
        X(UniverseJumpTarget) X(UniverseAsteroidSize) X(UniverseAsteroidInnerRadius) X(NavPoints) X(NavPointCount) \
    /* world/texthelpers.h */ X(GuildMembershipNumber) \
    /* world/textlines.h */ X(ListLines) X(ListLineCodes) X(ListLineCount) X(ListTopLine) X(ListedGroundObjects) \
        X(DialogueLines) \
    /* world/walkingmap.h */ X(WalkingMap) \
    /* world/walkingrules.h */ X(RentedRoom) X(RentedRoomArea)

// What belongs to the program and not to a game: a game's end and a load keep
// it as it is.
#define PROGRAM_GLOBALS(X) \
    /* the options and the settings */ \
    X(SoundVolume) X(MusicVolume) X(GameSpeed) X(AutopilotSpeed) X(DialogueSpeed) X(ViewScrollMarginX) \
    X(ViewScrollMarginY) X(OptionLine8) X(OptionLine9) X(ResumeSlot) X(SyncSavedGames) \
    X(PathSearchSkipsUnreachableTargets) \
    /* the folders and the version */ \
    X(DataFolder) X(UserFolder) X(ScratchFolder) X(VersionText) \
    /* the window, the screens, the input, and the guards of the flight keys, which count for the whole run */ \
    X(MainWindow) X(GLContext) X(FontTexture) X(GlyphWidth) X(GlyphHeight) X(LogicalWidth) X(LogicalHeight) \
    X(ScreenOffsetX) X(ScreenOffsetY) X(Fullscreen) X(KeepAspect) X(WindowWidth) X(WindowHeight) X(DesktopWidth) \
    X(DesktopHeight) X(VideoSetUpFailure) X(LastPresentCount) X(ScreenBuffer) X(SavedScreen) X(ShadowScreen) \
    X(Stars) X(KeyHeld) X(KeyRepeat) X(TextInput) X(MouseX) X(MouseY) X(MouseMinX) X(MouseMinY) X(MouseMaxX) \
    X(MouseMaxY) X(WindowVisible) X(WindowFocused) X(MouseInWindow) \
    X(FireKeysArmed) X(FlightCommandDelay) \
    /* the audio, the timing and the random generator */ \
    X(SoundChunks) X(SoundLoaded) X(Channel2Effect) X(AudioOpen) X(MusicFileExists) X(CurrentMusic) \
    X(CurrentMusicFile) X(FrameStartTicks) X(RandomState) \
    /* a movie being recorded, and the movie list */ \
    X(MovieRecording) X(MovieNumber) X(MovieFileName) X(MovieTimeAccumulator) X(MovieList) X(MovieCount) \
    X(MovieListTop) \
    /* the quest maker's and the picture editor's screens */ \
    X(QuestCheck) X(QuestSceneList) X(QuestImageList) X(QuestLine) X(QuestLinePos) X(QuestLineNumber) \
    X(QuestErrorFound) X(QuestCheckPassed) X(QuestLineErrorsShown) X(CompileList) X(CompileListTop) \
    X(ImageFileNames) X(ImagePicture) X(ImageUndoSnapshot) X(ImageUndoAvailable) X(ImageClipboard) X(ImageEditor) \
    /* what is read or built once a run, and the scroll of the text list screens */ \
    X(ListFiles) X(ListFileCount) X(BartenderTexts) X(GunCodeName) X(GunHitDamage) X(GunRange) X(GunEnergyCost) \
    X(GunRefireDelay) X(GunShotColour) X(MissileCodeName) X(MissileHitDamage) X(QuestListTop) \
    /* the window's close asking the program to quit, the shell's own flags and the hooks it fills at start-up */ \
    X(QuitRequested) X(AskBeforeQuit) X(ScreenNotShownYet) X(PlatformHooks) X(LoopHooks) \
    X(InteractionHooks) X(HandheldHooks) X(QuestHooks) X(FleetHooks)
