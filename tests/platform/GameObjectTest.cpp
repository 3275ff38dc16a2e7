// Game objects and components: instance ids, the wake/enable/disable lifecycle, templates,
// handles across destruction, lookups, and objects that survive scene loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Probe.h"

namespace ruvo::testing {
namespace {

// Drives an Engine through its public calls and checks how objects, components, templates,
// handles, lookups and scene loads behave. Lifecycle tests attach Probe components that append
// lines such as "p.Awake" to a shared Trace; comparing the whole trace checks order and repetition
// as well as presence. Destroy only dooms an object, which stays in memory until the end of the
// frame, so tests about freeing call Frame before they look at the emptied handles. Lookup tests
// compare addresses against objects built in a known order, some of them switched off or doomed on
// purpose.
class Marker : public Component {};
class DerivedMarker : public Marker {};
// A second base, so the component's pointer as this type differs from its Component pointer.
struct Tagged {
    virtual ~Tagged() = default;
    // Not zero, so that reading it through a wrongly converted pointer is unlikely to give 7 by
    // chance.
    int tag = 7;
};
// Tagged is the second base, so converting to Tagged* has to shift the address. A lookup that
// merely reinterpreted the Component pointer would return the wrong one.
class TaggedMarker : public Marker, public Tagged {};

// Matches whole lines, not prefixes. Used where a test cares how often a hook ran but leaves its
// place among other objects' hooks open.
long Count(const Trace& trace, const std::string& line) { return std::count(trace.begin(), trace.end(), line); }

// GoogleTest builds a new fixture for each test, so the trace starts empty. Tests that clear it
// midway drop the wake lines of their set-up, and later comparisons then cover just the steps that
// follow.
struct ObjectLifecycle : ::testing::Test {
    Engine engine;
    Trace trace;
};

TEST_F(ObjectLifecycle, InstanceIdsIncreaseAcrossObjectsAndComponentsAndAreNeverReused) {
    GameObject& a = engine.CreateObject("a");
    Component& onA = a.AddComponent<Marker>();
    GameObject& b = engine.CreateObject("b");
    Component& onB = b.AddComponent<Marker>();
    Component& secondOnA = a.AddComponent<Marker>();
    // Listed in creation order, not grouped by owner: the second component on a comes last.
    // Numbering that restarted for each object, or ran separately for objects and components,
    // would break the strict increase.
    const std::vector<int> ids{a.InstanceId(), onA.InstanceId(), b.InstanceId(), onB.InstanceId(),
                               secondOnA.InstanceId()};
    for (std::size_t i = 1; i < ids.size(); ++i) EXPECT_LT(ids[i - 1], ids[i]) << "at " << i;

    // The frame frees b and its component, whose ids lie below ids.back(). If either were handed
    // out again, the new object's id would fail the comparison.
    engine.Destroy(b);
    engine.Frame(0.02);
    EXPECT_GT(engine.CreateObject("c").InstanceId(), ids.back()) << "freed ids are not handed out again";
}

TEST_F(ObjectLifecycle, AComponentAddedToAnActiveObjectWakesAndEnablesAtOnce) {
    AddProbe(engine, trace, "p");
    EXPECT_EQ(trace, (Trace{"p.Awake", "p.OnEnable"}));
}

TEST_F(ObjectLifecycle, AnInactiveObjectWakesAtItsFirstActivationOnlyAndTogglesEnableEachTime) {
    GameObject& o = engine.CreateObject("o");
    // Must come before AddComponent: on an active object the probe would wake as soon as it was
    // added.
    o.SetActive(false);
    o.AddComponent<Probe>(&trace, "p");
    EXPECT_TRUE(trace.empty()) << "nothing wakes on an inactive object";

    // The first activation gives Awake and OnEnable, the deactivation OnDisable, and the second
    // activation OnEnable alone, because Awake runs once in a component's life.
    o.SetActive(true);
    o.SetActive(false);
    o.SetActive(true);
    o.SetActive(true);  // no change, no hooks
    EXPECT_EQ(trace, (Trace{"p.Awake", "p.OnEnable", "p.OnDisable", "p.OnEnable"}));
}

TEST_F(ObjectLifecycle, DeactivatingAParentReachesItsDescendantsButNotOnesInactiveOfTheirOwn) {
    Probe& parent = AddProbe(engine, trace, "parent");
    Probe& child = AddProbe(engine, trace, "child", &parent.transform());
    GameObject& sleeper = engine.CreateObject("sleeper", &child.transform());
    // Switched off by its own flag before its probe is added, so that probe has not woken and is
    // still owed its Awake at the end of the test.
    sleeper.SetActive(false);
    sleeper.AddComponent<Probe>(&trace, "sleeper");
    trace.clear();

    parent.gameObject().SetActive(false);
    EXPECT_EQ(trace, (Trace{"parent.OnDisable", "child.OnDisable"}));
    // The parent's change leaves the child's own flag on; only the state combined with its
    // ancestors turns false. That is why reactivating the parent is enough to bring the child
    // back.
    EXPECT_TRUE(child.gameObject().ActiveSelf());
    EXPECT_FALSE(child.gameObject().ActiveInHierarchy());

    trace.clear();
    AddProbe(engine, trace, "late", &child.transform());
    EXPECT_TRUE(trace.empty()) << "born under an inactive parent: asleep";
    // Hooks run from the parent down. The child woke earlier and gets OnEnable alone, while late
    // is active for the first time and gets Awake as well. The sleeper stays silent because its
    // own flag is still off.
    parent.gameObject().SetActive(true);
    EXPECT_EQ(trace, (Trace{"parent.OnEnable", "child.OnEnable", "late.Awake", "late.OnEnable"}));

    trace.clear();
    sleeper.SetActive(true);
    EXPECT_EQ(trace, (Trace{"sleeper.Awake", "sleeper.OnEnable"}));
}

TEST_F(ObjectLifecycle, MovingUnderAnInactiveParentDisablesAndMovingOutEnablesAgain) {
    GameObject& box = engine.CreateObject("box");
    box.SetActive(false);
    Probe& p = AddProbe(engine, trace, "p");
    trace.clear();

    // SetParent reports whether the move took place; without it the trace checks below would mean
    // nothing. The probe's own enabled flag is untouched, so moving back to the root, with a null
    // parent, enables it again.
    ASSERT_TRUE(p.transform().SetParent(&box.transform()));
    EXPECT_EQ(trace, (Trace{"p.OnDisable"}));
    EXPECT_FALSE(p.IsActiveAndEnabled());
    ASSERT_TRUE(p.transform().SetParent(nullptr));
    EXPECT_EQ(trace, (Trace{"p.OnDisable", "p.OnEnable"}));
}

TEST_F(ObjectLifecycle, SetEnabledCallsOnDisableAndOnEnableOnlyOnAChange) {
    Probe& p = AddProbe(engine, trace, "p");
    trace.clear();
    p.SetEnabled(false);
    // Repeats the current state, so it must add no second OnDisable.
    p.SetEnabled(false);
    p.SetEnabled(true);
    EXPECT_EQ(trace, (Trace{"p.OnDisable", "p.OnEnable"}));
}

TEST_F(ObjectLifecycle, ADisabledComponentWakesWithItsObjectButIsNotEnabled) {
    GameObject& o = engine.CreateObject("o");
    o.SetActive(false);
    Probe& p = o.AddComponent<Probe>(&trace, "p");
    // Awake depends on the object being active, OnEnable on the component being enabled too.
    // Disabled before the first activation, the probe gets Awake alone, and enabling it later adds
    // OnEnable without a second Awake.
    p.SetEnabled(false);
    o.SetActive(true);
    EXPECT_EQ(trace, (Trace{"p.Awake"}));
    EXPECT_FALSE(p.IsActiveAndEnabled());
    p.SetEnabled(true);
    EXPECT_EQ(trace, (Trace{"p.Awake", "p.OnEnable"}));
    EXPECT_TRUE(p.IsActiveAndEnabled());
}

// ---- Templates --------------------------------------------------------------------------------

class Writer : public Component {
public:
    int value = 0;
};

// Reads, in Awake, a field that the template's builder sets only after adding this component.
class Reader : public Component {
public:
    Writer* source = nullptr;
    // Tells three cases apart: -1 means Awake has not run, -2 that it ran while source was still
    // null, and another number is the value it read from the Writer.
    int seen = -1;

protected:
    void Awake() override { seen = source ? source->value : -2; }
};

struct Templates : ObjectLifecycle {
    // Starts with one line so that finding it empty later proves that the builder ran and copied
    // an empty trace.
    Trace traceAtEndOfBuild{"not built"};
    // The builder captures the fixture and writes to its trace, so the template must not be used
    // after the fixture is gone.
    Template crate{"crate", [this](GameObject& root) {
                       // Added first and wired last. If it woke on being added, source would still
                       // be null and seen would be -2; waking after the whole build gives 7.
                       Reader& reader = root.AddComponent<Reader>();
                       root.AddComponent<Probe>(&trace, "crate");
                       GameObject& lid = root.engine().CreateObject("lid", &root.transform());
                       Writer& writer = lid.AddComponent<Writer>();
                       writer.value = 7;
                       reader.source = &writer;
                       traceAtEndOfBuild = trace;
                   }};
};

TEST_F(Templates, AClonedTreeWakesOnlyOnceItIsCompletelyBuilt) {
    GameObject& holder = engine.CreateObject("holder");
    GameObject& clone = engine.Instantiate(crate, &holder.transform());

    EXPECT_TRUE(traceAtEndOfBuild.empty()) << "nothing woke while the builder ran";
    EXPECT_EQ(clone.GetComponent<Reader>()->seen, 7);
    EXPECT_EQ(trace, (Trace{"crate.Awake", "crate.OnEnable"}));
    EXPECT_EQ(clone.Name(), "crate");
    EXPECT_EQ(clone.transform().Parent(), &holder.transform());
}

TEST_F(Templates, TwoClonesAreSeparateTreesWithDistinctInstanceIds) {
    GameObject& first = engine.Instantiate(crate);
    GameObject& second = engine.Instantiate(crate);

    std::vector<int> ids;
    // Each clone adds five ids: the root, the lid, and the Reader, Probe and Writer found in its
    // tree. Two clones make 10, and a set of the same size proves that none is repeated.
    for (GameObject* root : {&first, &second}) {
        ids.push_back(root->InstanceId());
        ids.push_back(root->transform().Child(0).gameObject().InstanceId());
        for (Component* c : root->GetComponentsInChildren<Component>(true)) ids.push_back(c->InstanceId());
    }
    ASSERT_EQ(ids.size(), 10u) << "two objects and three components in each clone";
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());

    // Looks at the second clone, because wiring left over from the first build would show here as
    // a Writer outside its tree.
    const Writer* source = second.GetComponent<Reader>()->source;
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->transform().IsChildOf(second.transform())) << "each clone is wired to its own parts";
}

// Clones a template from inside its own Awake.
class Spawner : public Component {
public:
    // Keeps bare pointers, so the trace and the template must outlive the component.
    Spawner(Trace* into, const Template* spawn) : trace(into), what(spawn) {}
    Trace* trace;
    const Template* what;

protected:
    void Awake() override {
        // This line and the one after the clone bracket the nested Instantiate, so the trace shows
        // whether this component's own OnEnable cut in before Awake returned.
        trace->push_back("spawner.Awake begins");
        engine().Instantiate(*what);
        trace->push_back("spawner.Awake ends");
    }
    void OnEnable() override { trace->push_back("spawner.OnEnable"); }
};

TEST_F(Templates, AnAwakeThatClonesATemplateFinishesBeforeItsOwnOnEnable) {
    const Template outer{"outer", [this](GameObject& root) {
                             root.AddComponent<Spawner>(&trace, &crate);
                             root.AddComponent<Probe>(&trace, "sibling");
                         }};
    engine.Instantiate(outer);

    // Gives the position of the first matching line, or the trace's size if there is none. A
    // missing OnEnable would therefore still pass the order check, which is why its count is
    // checked first.
    const auto at = [&](const std::string& line) {
        return std::find(trace.begin(), trace.end(), line) - trace.begin();
    };
    EXPECT_EQ(Count(trace, "spawner.OnEnable"), 1);
    EXPECT_LT(at("spawner.Awake ends"), at("spawner.OnEnable")) << ::testing::PrintToString(trace);
    // The nested clone wakes its own tree while the outer one is still waking. Components waiting
    // in the outer tree must be neither skipped nor woken twice; their order relative to the clone
    // is left open.
    EXPECT_EQ(Count(trace, "sibling.Awake"), 1);
    EXPECT_EQ(Count(trace, "crate.Awake"), 1);
}

// ---- Destruction and handles ------------------------------------------------------------------

TEST_F(ObjectLifecycle, ARefStillReachesADestroyedObjectUntilTheFrameEndsAndIsEmptyAfter) {
    Probe& p = AddProbe(engine, trace, "p");
    Probe& bystander = AddProbe(engine, trace, "bystander");
    Ref<Probe> component = &p;
    Ref<GameObject> object = &p.gameObject();
    Ref<Probe> other = &bystander;

    // The object counts as dead at once but stays in memory, so p may be used up to the Frame call
    // and not after it. Beyond that point the test goes through the handles alone.
    engine.Destroy(p.gameObject());
    EXPECT_EQ(component.Get(), &p);
    EXPECT_EQ(object.Get(), &p.gameObject());
    EXPECT_FALSE(component.IsAlive());
    EXPECT_FALSE(object.IsAlive());

    engine.Frame(0.02);
    EXPECT_FALSE(component);
    EXPECT_EQ(component.Get(), nullptr);
    EXPECT_FALSE(object);
    EXPECT_FALSE(object.IsAlive());
    EXPECT_TRUE(other.IsAlive()) << "only the destroyed object's handles empty";
    EXPECT_EQ(other.Get(), &bystander);
}

TEST_F(ObjectLifecycle, DestroyingAParentDestroysItsWholeSubtreeAtOnce) {
    Probe& parent = AddProbe(engine, trace, "parent");
    Probe& child = AddProbe(engine, trace, "child", &parent.transform());
    Probe& grandchild = AddProbe(engine, trace, "grandchild", &child.transform());
    Ref<Probe> childRef = &child, grandchildRef = &grandchild;
    trace.clear();

    engine.Destroy(parent.gameObject());
    EXPECT_FALSE(childRef.IsAlive());
    EXPECT_FALSE(grandchildRef.IsAlive());
    // The destruction reaches down two levels before a frame has run, so lookups already pass over
    // the grandchild.
    EXPECT_EQ(engine.FindObject("grandchild"), nullptr);

    engine.Frame(0.02);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(grandchildRef);
    // Counts instead of comparing the whole trace: each hook must run exactly once per object,
    // while the order between parent, child and grandchild is not fixed here.
    for (const char* name : {"parent", "child", "grandchild"}) {
        EXPECT_EQ(Count(trace, std::string(name) + ".OnDisable"), 1) << name;
        EXPECT_EQ(Count(trace, std::string(name) + ".OnDestroy"), 1) << name;
    }
}

TEST_F(ObjectLifecycle, AChildDestroyedBeforeItsParentHearsOnDestroyOnce) {
    Probe& parent = AddProbe(engine, trace, "parent");
    Probe& child = AddProbe(engine, trace, "child", &parent.transform());
    engine.Destroy(child.gameObject());
    // Reaches the child a second time through its parent, although it is already doomed. That must
    // not queue it for another OnDestroy.
    engine.Destroy(parent.gameObject());
    engine.Frame(0.02);
    EXPECT_EQ(Count(trace, "child.OnDestroy"), 1);
    EXPECT_EQ(Count(trace, "parent.OnDestroy"), 1);
}

// Whether moving a doomed object is refused or allowed, it must not escape its destruction.
TEST(ObjectDestruction, ADoomedChildMovedOutOfItsTreeIsStillFreedAtTheEndOfTheFrame) {
    for (bool toRoot : {true, false}) {
        SCOPED_TRACE(toRoot ? "moved to the scene root" : "moved under a live object");
        Engine engine;
        Trace trace;
        GameObject& refuge = engine.CreateObject("refuge");
        Probe& parent = AddProbe(engine, trace, "parent");
        Probe& child = AddProbe(engine, trace, "child", &parent.transform());
        Ref<Probe> childRef = &child;
        engine.Destroy(parent.gameObject());
        // The result is ignored on purpose, since a refusal is as acceptable as a move. What
        // counts is the state after the frame.
        child.transform().SetParent(toRoot ? nullptr : &refuge.transform());

        engine.Frame(0.02);
        EXPECT_FALSE(childRef) << "a doomed object must not outlive its frame";
        EXPECT_EQ(Count(trace, "child.OnDestroy"), 1);
        // If the move was allowed, freeing the child must also take it off its new parent's list,
        // or refuge would be left pointing at freed memory.
        EXPECT_EQ(refuge.transform().ChildCount(), 0u);
    }
}

// ---- Lookups ----------------------------------------------------------------------------------

struct ObjectLookups : ::testing::Test {
    Engine engine;

    // Components added to the returned object do not wake, since it is already switched off.
    GameObject& Inactive(const std::string& name) {
        GameObject& o = engine.CreateObject(name);
        o.SetActive(false);
        return o;
    }
    // The returned reference is good only until the frame ends. Callers can still tag the object
    // or add components to it, and must do so before calling Frame.
    GameObject& Doomed(const std::string& name) {
        GameObject& o = engine.CreateObject(name);
        engine.Destroy(o);
        return o;
    }
};

TEST_F(ObjectLookups, FindObjectSkipsInactiveAndDoomedObjectsAndLooksInTheGameSceneFirst) {
    GameObject& asleep = Inactive("x");
    engine.CreateObject("x", &asleep.transform());  // inactive through its parent
    Doomed("x");
    // Created after three unsuitable objects of the same name, so a search that stopped at the
    // first match by name would return one of those.
    GameObject& found = engine.CreateObject("x");
    EXPECT_EQ(engine.FindObject("x"), &found);
    EXPECT_EQ(engine.FindObject("nobody"), nullptr);

    // Older than inGame, so creation order alone would favour it. The later object wins because it
    // is in the game scene.
    GameObject& kept = engine.CreateObject("y");
    engine.MarkPersistent(kept);
    GameObject& inGame = engine.CreateObject("y");
    EXPECT_EQ(engine.FindObject("y"), &inGame);
}

TEST_F(ObjectLookups, TagLookupsSkipInactiveAndDoomedObjects) {
    GameObject& first = engine.CreateObject("first");
    Inactive("asleep").SetTag("enemy");
    Doomed("doomed").SetTag("enemy");
    // Tagged after the sleeping and the doomed object but created before them. Neither of those
    // may appear, and first must still come ahead of last.
    first.SetTag("enemy");
    engine.CreateObject("friend").SetTag("friend");
    GameObject& last = engine.CreateObject("last");
    last.SetTag("enemy");

    EXPECT_EQ(engine.FindWithTag("enemy"), &first);
    EXPECT_EQ(engine.FindObjectsWithTag("enemy"), (std::vector<GameObject*>{&first, &last}));
    EXPECT_EQ(engine.FindWithTag("boss"), nullptr);
    EXPECT_TRUE(engine.FindObjectsWithTag("boss").empty());
}

TEST_F(ObjectLookups, FindObjectsOfTypeListsFindableComponentsInCreationOrderWithDerivedOnes) {
    GameObject& kept = engine.CreateObject("kept");
    Marker& persistent = kept.AddComponent<Marker>();
    engine.MarkPersistent(kept);
    Marker& a = engine.CreateObject("a").AddComponent<Marker>();
    Inactive("asleep").AddComponent<Marker>();
    DerivedMarker& derived = engine.CreateObject("derived").AddComponent<DerivedMarker>();
    Doomed("doomed").AddComponent<Marker>();
    Marker& last = engine.CreateObject("last").AddComponent<Marker>();

    // The persistent marker leads because it was created first; unlike the lookup by name, this
    // one does not put the game scene ahead. Asking for the base type also returns the
    // DerivedMarker.
    EXPECT_EQ(engine.FindObjectsOfType<Marker>(), (std::vector<Marker*>{&persistent, &a, &derived, &last}));
    EXPECT_EQ(engine.FindObjectsOfType<DerivedMarker>(), (std::vector<DerivedMarker*>{&derived}));
    EXPECT_EQ(engine.FindObjectOfType<Marker>(), &persistent);
    // No frame runs before the next lookup, so being doomed is enough to drop the persistent
    // marker and move the answer on to a.
    engine.Destroy(kept);
    EXPECT_EQ(engine.FindObjectOfType<Marker>(), &a);
    EXPECT_EQ(engine.FindObjectOfType<Writer>(), nullptr);
}

TEST_F(ObjectLookups, LookupsByTypeFollowComponentsAddedWokenAndFreedAfterThem) {
    Marker& first = engine.CreateObject("first").AddComponent<Marker>();
    // Asked early on purpose, as is the Tagged lookup below that finds nothing: an answer
    // remembered from here and not refreshed would fail the later checks.
    EXPECT_EQ(engine.FindObjectsOfType<Marker>(), (std::vector<Marker*>{&first}));
    EXPECT_EQ(engine.FindObjectOfType<Tagged>(), nullptr);

    GameObject& asleep = Inactive("asleep");
    Marker& woken = asleep.AddComponent<Marker>();
    TaggedMarker& tagged = engine.CreateObject("tagged").AddComponent<TaggedMarker>();
    GameObject& doomed = engine.CreateObject("doomed");
    Marker& freed = doomed.AddComponent<Marker>();
    EXPECT_EQ(engine.FindObjectsOfType<Marker>(), (std::vector<Marker*>{&first, &tagged, &freed}));

    engine.Destroy(doomed);
    // A frame of zero length still ends, and so still frees the doomed object.
    engine.Frame(0.0);
    asleep.SetActive(true);
    Marker& late = engine.CreateObject("late").AddComponent<Marker>();
    // The woken marker takes second place, where it was created, and not the end, although it was
    // activated after tagged was made. The freed one is gone.
    EXPECT_EQ(engine.FindObjectsOfType<Marker>(), (std::vector<Marker*>{&first, &woken, &tagged, &late}));
    EXPECT_EQ(engine.FindObjectsOfType<Tagged>(), (std::vector<Tagged*>{&tagged}));
    // The static_cast applies the address shift for the second base, so the lookup must return the
    // adjusted pointer. The assertion stops the test before the next line could read through a
    // null or wrong one.
    ASSERT_EQ(engine.FindObjectOfType<Tagged>(), static_cast<Tagged*>(&tagged));
    EXPECT_EQ(engine.FindObjectOfType<Tagged>()->tag, 7);
}

// root ─┬─ a (inactive) ── a1
//       ├─ b ── b1
//       └─ c
struct ComponentTree : ObjectLookups {
    // Members are initialised in the order they are declared, after the engine in the base class.
    // A parent must stay above its children, and each object above the marker added to it.
    GameObject& root = engine.CreateObject("root");
    GameObject& a = engine.CreateObject("a", &root.transform());
    GameObject& a1 = engine.CreateObject("a1", &a.transform());
    GameObject& b = engine.CreateObject("b", &root.transform());
    GameObject& b1 = engine.CreateObject("b1", &b.transform());
    GameObject& c = engine.CreateObject("c", &root.transform());
    Marker& onA = a.AddComponent<Marker>();
    Marker& onA1 = a1.AddComponent<Marker>();
    Marker& onB = b.AddComponent<Marker>();
    Marker& onB1 = b1.AddComponent<Marker>();
    Marker& onC = c.AddComponent<Marker>();

    // Runs after the markers were added. Only a's own flag is cleared; a1 keeps its flag and is
    // inactive through its parent.
    void SetUp() override { a.SetActive(false); }
};

TEST_F(ComponentTree, GetComponentInChildrenSearchesDepthFirstFromItselfSkippingInactiveUnlessAsked) {
    // The inactive a is skipped with everything below it, which makes b's marker the first hit.
    // Passing true brings a back in, and it precedes b among root's children.
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &onB);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &onA);
    EXPECT_EQ(b.GetComponentInChildren<Marker>(), &onB) << "the object itself comes first";
    // The starting object gets no exception: being inactive itself, it yields nothing unless
    // inactive ones are asked for.
    EXPECT_EQ(a.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(a.GetComponentInChildren<Marker>(true), &onA);
    EXPECT_EQ(root.GetComponentInChildren<DerivedMarker>(true), nullptr);
}

TEST_F(ComponentTree, GetComponentsInChildrenListsDepthFirstSkippingInactiveUnlessAsked) {
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(), (std::vector<Marker*>{&onB, &onB1, &onC}));
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{&onA, &onA1, &onB, &onB1, &onC}));
    EXPECT_TRUE(a1.GetComponentsInChildren<Marker>().empty()) << "inactive through its parent";
}

TEST_F(ComponentTree, GetComponentInParentTakesTheNearestFromItselfUpwards) {
    DerivedMarker& onRoot = root.AddComponent<DerivedMarker>();
    // Has no marker of its own, so the search must climb. It stops at b1 for Marker, but for
    // DerivedMarker it passes b1 and b, whose plain markers do not match, and ends at root.
    GameObject& leaf = engine.CreateObject("leaf", &b1.transform());
    EXPECT_EQ(leaf.GetComponentInParent<Marker>(), &onB1);
    EXPECT_EQ(b1.GetComponentInParent<Marker>(), &onB1);
    EXPECT_EQ(leaf.GetComponentInParent<DerivedMarker>(), &onRoot);
    EXPECT_EQ(engine.CreateObject("lone").GetComponentInParent<Marker>(), nullptr);
}

// ---- Persistence ------------------------------------------------------------------------------

TEST_F(ObjectLifecycle, APersistentTreeSurvivesASceneLoadAndFollowsReparenting) {
    engine.RegisterScene("A", [](Engine& e) { e.CreateObject("x"); });
    GameObject& keeper = engine.CreateObject("keeper");
    Probe& kid = AddProbe(engine, trace, "kid", &keeper.transform());
    GameObject& temp = engine.CreateObject("temp");
    GameObject& leaver = engine.CreateObject("leaver", &keeper.transform());
    engine.MarkPersistent(kid.gameObject());  // marks the root, and so the whole tree
    EXPECT_EQ(&keeper.GetScene(), &engine.PersistentScene());
    EXPECT_EQ(&kid.gameObject().GetScene(), &engine.PersistentScene());

    // One object joins the persistent tree after it was marked and another leaves it, so
    // persistence has to follow the current root and not what held when the mark was made.
    GameObject& joiner = engine.CreateObject("joiner");
    ASSERT_TRUE(joiner.transform().SetParent(&keeper.transform()));
    ASSERT_TRUE(leaver.transform().SetParent(&temp.transform()));
    Ref<GameObject> keeperRef = &keeper, joinerRef = &joiner, tempRef = &temp, leaverRef = &leaver;
    Ref<Probe> kidRef = &kid;
    trace.clear();

    // The checks wait for a whole frame after the request, so that the old scene's objects have
    // been freed and their handles emptied.
    ASSERT_TRUE(engine.LoadScene("A"));
    engine.Frame(0.02);

    EXPECT_EQ(engine.ActiveScene().Name(), "A");
    EXPECT_NE(engine.FindObject("x"), nullptr);
    EXPECT_FALSE(tempRef);
    EXPECT_FALSE(leaverRef) << "moved under a game-scene object, it went with that scene";
    EXPECT_TRUE(keeperRef.IsAlive());
    EXPECT_TRUE(kidRef.IsAlive());
    EXPECT_TRUE(joinerRef.IsAlive()) << "moved under a persistent object, it became persistent";
    EXPECT_EQ(engine.FindObject("keeper"), &keeper);
    // Together with the live handle, this shows that the tree was carried across untouched, not
    // switched off during the load and on again.
    EXPECT_FALSE(Contains(trace, "kid.OnDisable"));
    EXPECT_FALSE(Contains(trace, "kid.OnDestroy"));
}

}  // namespace
}  // namespace ruvo::testing

namespace ruvo {
namespace {

TEST(DestroyAfter, DestroysAtTheEndOfTheFrameThatReachesTheMomentActiveOrNot) {
    struct Case {
        float seconds;
        bool active;
        // Whole frames the object outlives. At 60 frames a second, 0.5 s is 30 frames; the 30th
        // destroys it, which leaves 29.
        int framesAlive;  // at 60 fps
    };
    // The last two rows hold that a delay that is not a number, or is negative, acts like zero:
    // the object goes at the end of the first frame.
    const std::vector<Case> cases = {
        {0.5f, true, 29},                // the 30th frame reaches 0.5 s and ends it
        {0.5f, false, 29},               // inactive objects keep the appointment
        {0.0f, true, 0},                 // the end of this very frame
        {std::nanf(""), true, 0}, {-2.0f, true, 0},
    };
    for (const Case& c : cases) {
        Engine engine;
        GameObject& o = engine.CreateObject("timed");
        o.SetActive(c.active);
        Ref<GameObject> handle(o);
        engine.DestroyAfter(o, c.seconds);
        int alive = 0;
        // The count includes the frame that empties the handle, hence the minus one below: 30
        // calls give 29, and a zero delay gives 1 - 1 = 0. The cap of 100 ends the loop if the
        // object is never destroyed.
        for (; alive < 100 && handle; ++alive) engine.Frame(1.0 / 60.0);
        EXPECT_EQ(alive - 1, c.framesAlive) << c.seconds;
    }
}

TEST(DestroyAfter, AnObjectGoneBeforeItsMomentIsLeftAlone) {
    Engine engine;
    GameObject& o = engine.CreateObject("timed");
    engine.DestroyAfter(o, 0.1f);
    // Destroyed by hand while the timed destruction is still pending. The first frame both frees
    // the object and passes the 0.1 s mark, and the second would show an appointment that was
    // still kept for it.
    engine.Destroy(o);
    engine.Frame(0.2);
    engine.Frame(0.2);  // nothing left to destroy, nothing touched
    EXPECT_EQ(engine.FindObject("timed"), nullptr);
}

}  // namespace
}  // namespace ruvo
